// Entry point of qos: the data files are in the current directory.
#include <cstdlib>
#include <iostream>
#include <random>

#include "qos_program.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    kestrane::solver::QosEnvironment env;
    if (const char* seed = std::getenv("QOS_SEED"))
        env.seedText = seed;
    env.systemSeed = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) ^ device();
    };
    return kestrane::solver::runQos(args, env, std::cerr);
}
