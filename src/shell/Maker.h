#pragma once
// The maker's addresses, shown and opened by the main, contact and proposal
// windows. Reserved example addresses until the maker supplies real ones.

namespace duvo {

inline constexpr const char* kMakerWebPage = "http://www.producent.example";
inline constexpr const char* kMakerMail = "biuro@producent.example";

}  // namespace duvo
