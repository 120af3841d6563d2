// A standard stream that the caller closed must stay closed to the tool:
// were its number free, the first file opened would take it, and a closed
// standard input would read that file in its place.
#pragma once

namespace kelno::batch {

// Holds each closed standard stream's number with a descriptor that fails
// every use as the closed stream did: standard input cannot be read,
// standard output and error cannot be written. Called first thing.
void hold_closed_standard_streams();

}  // namespace kelno::batch
