# Tests of the expand side: filter, marking, expand handler.
