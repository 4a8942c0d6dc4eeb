// A virtual X server (Xvfb) of a test's own, for the tests that need a real
// display: the pointer's shape, message boxes.
#pragma once

#include <sys/types.h>

#include <string>

// Whether Xvfb is on the search path.
bool XvfbInstalled();
// Starts Xvfb on a display it picks itself and returns that display (":N"),
// the server's process in *server; "" when it did not start (*server is then
// -1).
std::string StartXServer(pid_t* server);
// Ends the server StartXServer started.
void StopXServer(pid_t server);
