"""The checks behind tools/check_content.py."""
