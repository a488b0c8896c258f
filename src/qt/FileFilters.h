#pragma once
// File dialog filters as the windows write them, "Plik tekstowy (*.txt)|*.txt",
// turned into Qt's name filters, "Plik tekstowy (*.txt)": one per pair, in order,
// so that the model's filter index (from 1) is the position in the list.

#include <QStringList>
#include <string>

namespace duvo {

QStringList nameFilters(const std::string& filter);

}  // namespace duvo
