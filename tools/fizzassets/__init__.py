"""The pieces of the asset builder: one module per kind of shipped file."""
