#ifndef XCAMERAMODELDETAILS_H
#define XCAMERAMODELDETAILS_H

#include <string>

// One camera of the camera file: its maker, its model, the size of one sensor pixel in
// metres as the file gives it, and the entry's second number (the pixel size again when
// the entry has none; kept with the camera, read by nothing).
class XCameraModelDetails
{
public:
    XCameraModelDetails(const std::string& manufacturer, const std::string& model, float pixelSize, float secondNumber);

    const std::string& GetManufacturer() const;
    const std::string& GetModel() const;
    float GetPixelSize() const;
    float GetSecondNumber() const;

private:
    std::string manufacturer;
    std::string model;
    float pixelSize;
    float secondNumber;
};

#endif
