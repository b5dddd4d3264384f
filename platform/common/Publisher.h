#pragma once

// The publisher of the reference work, as the splash window, the about box, the help and the data
// sheet name it: one name and one address everywhere.
namespace Publisher {
inline constexpr const char *Name = "Brenwick Werkstoffdaten GmbH";
inline constexpr const char *Street = "Hafenstraße 12";
inline constexpr const char *Town = "20457 Hamburg";
inline constexpr const char *Phone = "Telefon +49 40 0000000";
inline constexpr const char *Fax = "Telefax +49 40 0000001";
inline constexpr const char *WebAddress = "www.brenwick-werkstoffdaten.example";
} // namespace Publisher
