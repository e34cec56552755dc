// Linked into the test programs that draw with OpenGL, in sanitizer builds
// only. Mesa's driver, loaded at run time and built without frame pointers,
// keeps a few small allocations for the life of the process whose stacks
// cannot be traced to any module (so no suppression can name them): leak
// checking is off in these programs. AddressSanitizer's and
// UndefinedBehaviorSanitizer's other checks stay on.
extern "C" int __lsan_is_turned_off() { return 1; }
