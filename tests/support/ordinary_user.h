#pragma once

namespace qm::test {

// File permissions stop nothing for root: a test of a folder or file that cannot be written has
// to run as an ordinary user. Run as root, such a test starts its test binary again for itself
// alone as the user "nobody", and that copy does the work:
//
//     TEST(Suite, Name)
//     {
//         if (!test::permissionsHold())
//             return test::runAsOrdinaryUser();
//         ... make a folder read-only, write, check ...
//     }

// Whether file permissions hold for this process (it does not run as root).
bool permissionsHold();

// Runs the current test in a copy as the user "nobody" and fails when it fails (showing its
// output); skips the test when no such copy can be started here.
void runAsOrdinaryUser();

} // namespace qm::test
