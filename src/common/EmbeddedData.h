#pragma once
// The files under data/, compiled into the program: the defaults that a first
// start installs. Keys are paths relative to data/.

#include <map>
#include <string>
#include <string_view>

namespace duvo {

const std::map<std::string, std::string_view>& embeddedFiles();

}  // namespace duvo
