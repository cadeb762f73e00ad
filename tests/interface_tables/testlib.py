"""testlib's own statuses (Polygon, Codeforces): the testlib way of calling
(interface_tables/testlib_call.py) with (accepted, wrong answer, the output's
form, checker failure) its own."""
from interface_tables import testlib_call

STATUSES = (0, 1, 2, 3)
call, text, accepted, rejected, failed, rows, FAILURE, USAGE = testlib_call.conventions(STATUSES)
