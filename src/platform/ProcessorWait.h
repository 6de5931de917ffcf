#pragma once

namespace platform {

// How long the thread that made it has been ready to run while the machine gave its processors to other work. Taken
// from the time that something lasted, it leaves that thing's own time: its work and its waits for the disk or the
// network. Reads zero where the system does not tell.
class ProcessorWait {
public:
    ProcessorWait();
    ~ProcessorWait();
    ProcessorWait(const ProcessorWait&) = delete;
    ProcessorWait& operator=(const ProcessorWait&) = delete;

    // In all, since that thread began; any thread may ask.
    double Seconds() const;

private:
    int file = -1;
};

}  // namespace platform
