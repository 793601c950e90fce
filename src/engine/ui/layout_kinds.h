#pragma once

#include "engine/text/label.h"
#include "engine/ui/layout.h"

namespace gb {

void defineEngineKinds(Layouts& layouts);

/// The attributes that every element has: name, place, size and look.
void configureNode(Node& node, const Attributes& attributes);
/// Background and flow.
void configurePanel(Panel& panel, const Attributes& attributes);
/// What a style can change in a label, a button or a panel that exists already.
void configureLook(Node& node, const Attributes& attributes);
/// `style` with what the attributes say of the type.
TextStyle readTextStyle(const Attributes& attributes, TextStyle style = {});

}  // namespace gb
