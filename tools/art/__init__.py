"""The generators that recipes draw with."""
