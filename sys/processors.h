// How many processors this process may run on.
#pragma once

// The processors of the process's affinity mask (as taskset or a container's
// CPU set leave it), else the machine's; at least 1.
int usable_processors();
