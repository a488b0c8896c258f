#pragma once
// The maker's name and addresses, shown and opened by the main, contact,
// about and proposal windows. Reserved example addresses and numbers until the
// maker supplies real ones.

#include <array>

namespace duvo {

inline constexpr const char* kMakerWebPage = "http://www.producent.example";
inline constexpr const char* kMakerMail = "biuro@producent.example";
inline constexpr const char* kMakerName = "Producent Armatury Sp. z o.o.";

// The maker's card: name, street, postal code and city, then the telephone
// and fax numbers.
inline constexpr std::array<const char*, 8> kMakerCard = {
    kMakerName,          "ul. Przykładowa 1", "00-001 Warszawa",  "",
    "tel. 22 000 00 01", "tel. 22 000 00 02", "tel. 600 000 000", "fax 22 000 00 09",
};

}  // namespace duvo
