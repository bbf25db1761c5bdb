#pragma once

#include "results/scoredresult.h"

#include <QStringList>

// The columns of a scored swim as the CSV and JSON files write them: result_id, session_date,
// event_number, event, course, gender, lastname, firstname, birth_year, club, age, time, status,
// file_points, then points_<label> per table in the order scored with.

QStringList ResultColumnNames(const QStringList &tableLabels);

// The columns holding whole numbers (birth_year, age, file_points and the points), by position.
bool IsNumberColumn(int column, int tableCount);

// The cells of the swim, one per column, as text; empty where nothing applies.
QStringList ResultCells(const TScoredResult &result);
