"""Generated mutants (tests/mutants.py) that are not tried, reviewed one
by one: (file, the line's text, the site's column in it, the replacement,
the reason). EQUIVALENT: no behaviour changes. OUT_OF_REACH: behaviour
changes only where no table can go (a count of 2^31 tokens, say); each
reason says where. A listed mutant that is no longer generated (its line
changed) fails the check, so that the list is reviewed again."""
EQUIVALENT = [
]

OUT_OF_REACH = [
]
