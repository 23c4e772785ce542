/*
 * Ties six fuel percentages to face pixels for each of two needles, the main tank's running from
 * full to empty and the aux tank's from empty to full.
 */
#include "tankdial_layout.h"

gauge::CalibrationPoint main_tank_table[tankdial::kScalePoints] = {
    {108, 85, 100.0, 0}, {135, 110, 75.0, 0}, {147, 145, 50.0, 0},
    {144, 181, 25.0, 0}, {134, 201, 12.0, 0}, {111, 225, 0.0, 0},
};

gauge::CalibrationPoint aux_tank_table[tankdial::kScalePoints] = {
    {188, 219, 0.0, 0}, {169, 200, 12.0, 0}, {158, 180, 25.0, 0},
    {154, 145, 50.0, 0}, {165, 108, 75.0, 0}, {188, 85, 100.0, 0},
};
