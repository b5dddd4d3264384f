#pragma once

#include "app/shell/IPageInfo.h"

class QPlainTextEdit;

// The information text of the current material, in one box filling the page.
class uctlInfo : public IPageInfo
{
    Q_OBJECT
public:
    explicit uctlInfo(QWidget *parent = nullptr);

    void setText(const QString &text) override;
    QPlainTextEdit *textBox() const { return txtInfo; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *txtInfo;
};
