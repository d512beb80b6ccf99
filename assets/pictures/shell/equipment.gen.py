"""The equipment pictures shown on the equipment screen, one per tool.

Each picture is one object from the shared object drawings, at the size that
fits its place on the board (the name label stands just below it).
"""

import sys

from shell_objects import OBJECTS
from shell_svg import write

# shipped name -> object drawing
EQUIPMENT = {
    "eq_Aluminum Pipe": "aluminium_pipe",
    "eq_Copper Pipe": "copper_pipe",
    "eq_Pvc Pipe": "pvc_pipe",
    "eq_Bowl": "bowl",
    "eq_Magnet": "magnet",
    "eq_Cold Drink": "cold_drink",
    "eq_Mintgum": "mint_gum",
    "eq_Papper Clip": "paper_clip",
    "eq_Thread": "thread_spool",
    "eq_Boric Acid": "boric_acid",
    "eq_Calcium Chloride": "calcium_chloride",
    "eq_Copper Sulphate": "copper_sulphate",
    "eq_Ethanol": "ethanol",
    "eq_Gas Lighter1": "gas_lighter_red",
    "eq_Sodium Tetraborate Decahydrate": "sodium_tetraborate",
    "eq_Strontium Chloride": "strontium_chloride",
    "eq_Cup": "cup",
    "eq_Machine": "air_pump_machine",
    "eq_pipe": "tube",
    "eq_Tea Pot": "teapot",
    "eq_Water Jug": "water_jug_orange",
    "eq_Bottle": "plastic_bottle_with_hole",
    "eq_Lazer Light": "laser_pointer",
    "eq_Mildly": "tinted_water",
    "eq_Copper Dish": "copper_dish",
    "eq_Paper": "paper_napkins",
    "eq_Salt & Spoon": "salt_and_spoon",
    "eq_Spounge": "sponge",
    "eq_Vinegar": "vinegar",
    "eq_Water Jug_phase6": "water_jug_blue",
    "eq_Air Pump": "hand_pump",
    "eq_Balloon": "red_balloon",
    "eq_Niddle": "needle",
    "eq_Oil": "oil",
    "eq_Baking Soda": "baking_soda",
    "eq_Candle": "candle",
    "eq_Gas Lighter2": "gas_lighter_blue",
    "eq_Jar": "glass_jar",
    "eq_Spoon": "spoon",
    "eq_Dish": "dish",
    "eq_Glass": "drinking_glass",
    "eq_Golf Ball": "golf_ball",
    "eq_Water Jug_phase9": "water_jug_tall",
    "Extra_Spoon": "stirring_spoon",
    "eq_Chips Box": "chips_can",
    "eq_Gas Lighter3": "gas_lighter_purple",
    "eq_Hydrogen": "hydrogen_balloon",
    "eq_Pump": "floor_pump",
    "eq_Beaker Water": "beaker_water",
    "eq_Nut Bolt": "nuts",
    "eq_Ring": "ring",
    "eq_Corn Flakes": "corn_flakes",
    "eq_Water Bowl": "water_bowl",
}


def main(outdir):
    for name, obj in EQUIPMENT.items():
        w, h, draw = OBJECTS[obj]
        write(outdir, name, w, h, draw("o"))


if __name__ == "__main__":
    main(sys.argv[1])
