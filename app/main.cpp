/*
 * Passes the command line on; RunApplication's result becomes the exit code.
 */
#include "app/lib/GameHost.h"

int main(int argc, char** argv) { return OrbBurst::RunApplication(argc, argv); }
