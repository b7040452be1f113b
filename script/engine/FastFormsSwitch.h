#pragma once

// Whether a new engine runs the fast forms of its rows. They are on unless the environment
// variable TESS_FAST_FORMS is "off" or "0": the test suites run every engine program both ways
// with it, so the two forms cannot drift apart unseen.
bool FastFormsByDefault();
