#pragma once

class TVOVBaseScripter;

// Gives an engine that has not taken in the process-wide host definitions their class records
// and members. Fresh engines of a process take them the same way, so the outcome for the list as
// it stands is kept and copied into every engine in the state the kept one started from; any
// other engine (or a list holding objects, which each engine wraps anew) adds them one by one.
void AddGlobalDefinitions(TVOVBaseScripter& engine);
