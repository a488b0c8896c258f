// Writes a sizing case file that opens into a complete water sizing of one
// state with a kind chosen, so that a test on the real program can reach the
// hand-off without typing the sizing. $1 is the file.
#include <cstdio>

#include "case_file/CaseFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <case file>\n", argv[0]);
        return 2;
    }
    duvo::SizingCase c;
    c.states[0] = {"500", "300", "10", "20"};
    c.valveType = "Zawór grzybkowy";
    c.FL = "0,9";
    c.Fd = "1";
    c.kind = "Przelotowy";
    c.designAuthority = "0,5";
    return duvo::writeCaseFile(argv[1], duvo::packCase(c)) ? 0 : 1;
}
