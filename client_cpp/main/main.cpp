#include "main/StartUp.h"

int main(int argc, char** argv)
{
    Zavez::main::CStartOptions options;
    options.handleSignals = true;
    return Zavez::main::runClient(argc, argv, options);
}
