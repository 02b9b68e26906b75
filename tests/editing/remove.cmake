# Tests of branch removal.
