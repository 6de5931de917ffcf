"""Turns the sources of figures and effects into skeletons. docs/figures.md describes the format."""
