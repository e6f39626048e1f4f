#pragma once

#include <QImage>

// What the template's sizes mean: a sheet of two columns by three rows of labels edge to
// edge, the left and top gaps from the sheet's edges, width and height as the labels'
// pitch, measured on their outer outline.
QImage LabelLegendImage();
