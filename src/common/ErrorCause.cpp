#include "common/ErrorCause.h"

#include <cerrno>
#include <cstring>

namespace duvo {

std::string errorCause(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "brak miejsca na dysku";
        case EACCES:
        case EPERM:
            return "brak uprawnień";
        case EROFS:
            return "system plików jest tylko do odczytu";
        case ENOTDIR:
        case EEXIST:
            return "w miejscu folderu jest plik";
        case ELOOP:
            return "dowiązania symboliczne tworzą pętlę";
        default:
            return "błąd systemu nr " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

}  // namespace duvo
