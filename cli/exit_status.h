#pragma once

// What qtrvctl's exit status tells a script.
enum ExitStatus : int {
    kDone = 0,
    kBadInput = 2,        // bad usage or bad input; nothing was sent
    kPortUnavailable = 3, // the port cannot be opened: no device, busy, no permission
    kNoReport = 4,        // no whole report within the timeout, or it could not be read, or
                          // it holds a value a write would change without being asked
    kVerifyFailed = 5,    // the controller holds other values than were sent
    kLinkLost = 6,        // the link was lost midway
    kOutputLost = 7,      // standard output did not take what was printed (full disk, closed)
};
