class ContentError(Exception):
    """A fault in the content, with a message that names its file."""
