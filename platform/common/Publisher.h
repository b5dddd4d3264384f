#pragma once

// The publisher of the reference work, as the splash window, the about box, the help and the data
// sheet name it: one name and one address everywhere.
namespace Publisher {
inline constexpr const char *Name = "Brenwick Werkstoffdaten GmbH";
inline constexpr const char *Street = "Hafenstraße 12";
inline constexpr const char *Town = "20457 Hamburg";
inline constexpr const char *PhoneNumber = "+49 40 0000000";
inline constexpr const char *FaxNumber = "+49 40 0000001";
inline constexpr const char *WebAddress = "www.brenwick-werkstoffdaten.example";

// The words before the numbers in `language` (0 German, 1 French, any other English); the splash
// window keeps the German ones.
inline constexpr const char *PhoneLabel(int language)
{
    return language == 0 ? "Telefon" : language == 1 ? "Tél." : "Phone";
}
inline constexpr const char *FaxLabel(int language)
{
    return language == 0 ? "Telefax" : "Fax";
}
} // namespace Publisher
