#include "sizing/ZmienneObliczen.h"

namespace duvo {

ZmienneObliczen Zmienne;

}  // namespace duvo
