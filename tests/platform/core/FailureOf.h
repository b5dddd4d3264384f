#pragma once

#include "platform/core/Failure.h"

#include <QString>

#include <functional>

// The number of the Failure that f lets out, 0 when it returns; its description into *message.
inline int failureOf(const std::function<void()> &f, QString *message = nullptr)
{
    try {
        f();
    } catch (const Failure &e) {
        if (message)
            *message = e.Description();
        return e.Number();
    }
    return 0;
}
