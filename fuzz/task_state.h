// Included before a task's source in the fuzz targets that run any frame
// checker in-process (-include): the task's globals go to sections of their
// own, which task_state.cpp saves once and puts back after every run, so
// that no run sees what an earlier one left. Nothing else is changed.
#pragma clang section bss = "checker_state_bss" data = "checker_state_data"
