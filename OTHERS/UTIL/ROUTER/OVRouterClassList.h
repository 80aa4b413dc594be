#pragma once
// Registers every guard, handler and target class that the route table names, under that name.
// Called once at start-up before the route table is read; main thread only.

void OVRouterRegisterClasses();
