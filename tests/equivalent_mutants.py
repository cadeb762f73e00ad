"""Generated mutants (tests/mutants.py) that change no behaviour, reviewed
one by one: (file, the line's text, the site's column in it, the
replacement, why no row can notice it). A listed mutant that is no longer
generated (its line changed) fails the check, so that the list is
reviewed again."""
EQUIVALENT = [
]
