import QtQuick 2.12

// A control image served by the control window's image provider. Never
// cached: the host clears and sets the same URL again when the image under
// it changes, and the provider must be asked again each time.
Image {
    cache: false
    smooth: true
}
