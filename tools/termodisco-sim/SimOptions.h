#pragma once
#include <string>
#include <vector>

namespace termodisco {

// A field fault on one channel (1..16) for a number of that board's polls,
// after some polls answered normally.
struct FieldFault
{
    int channel = 0;
    int polls = 0;
    int after = 0;
};

struct SimOptions
{
    std::string link;   // publish the pseudo terminal's slave as this symlink
    std::string device; // or speak on this serial device
    unsigned seed = 1;
    double byteUs = 1e6 / 1920.0; // 19200 baud, 10 bits a byte
    double ambientC = 22.0;
    double setpointC = 200.0;
    double tauS = 60.0;
    double noiseC = 0.15;
    int silentBoard = 0;       // 1 or 2
    int silentAfter = 0;       // answered polls of that board before it falls silent
    int fields[3] = {8, 8, 8}; // by board
    std::vector<FieldFault> notANumber;
    std::vector<FieldFault> outOfRange;
    int splitPieces = 1;
    int splitPauseMs = 0;
    int lateMs = 0;
    int lateBoard = 0; // 0: both
    std::string trailing;
    std::string stray;
    int strayBoard = 2;
    int strayDelayMs = 50;
    int closeAfter = 0; // polls of the boards; 0: never
    bool verbose = false;
};

// Parses argv; on a bad option prints the reason and returns false. --help
// prints the help and sets *exitNow.
bool parseOptions(int argc, char **argv, SimOptions &o, bool *exitNow);

} // namespace termodisco
