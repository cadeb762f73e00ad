"""One table per judging system's interface: how the native rows map to it
(call, accepted, rejected, failed, text, FAILURE) and its own rows."""
