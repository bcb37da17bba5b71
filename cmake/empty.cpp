// Keeps an empty library valid.
