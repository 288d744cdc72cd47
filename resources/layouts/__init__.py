"""The screens' layouts: one module for each scene, written in the small language of layouts.ui."""
