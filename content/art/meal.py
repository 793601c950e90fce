"""The meal-time stamina's plate."""

from art.icons import icon

icon("image.MEAL_PLATE", "meat", "orange")
