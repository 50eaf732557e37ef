/*
 * Holds one camera's manufacturer, model, pixel size and second number as given at construction;
 * the getters return them unchanged, the strings by reference to the object's own copies.
 */
#include "XCameraModelDetails.h"

XCameraModelDetails::XCameraModelDetails(const std::string& newManufacturer, const std::string& newModel,
                                         float newPixelSize, float newSecondNumber)
    : manufacturer(newManufacturer), model(newModel), pixelSize(newPixelSize), secondNumber(newSecondNumber)
{
}

const std::string& XCameraModelDetails::GetManufacturer() const
{
    return manufacturer;
}

const std::string& XCameraModelDetails::GetModel() const
{
    return model;
}

float XCameraModelDetails::GetPixelSize() const
{
    return pixelSize;
}

float XCameraModelDetails::GetSecondNumber() const
{
    return secondNumber;
}
