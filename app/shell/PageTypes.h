#pragma once

#include <memory>

// The shared objects the main window hands to its pages. Pages include the full headers they use.
class Application;
class CombinationResultBuilder;
class DialogLanguage;
class List;
class Material;
class MaterialDisplayInfo;

using ApplicationRef = std::shared_ptr<Application>;
using CombinationResultBuilderRef = std::shared_ptr<CombinationResultBuilder>;
using DialogLanguageRef = std::shared_ptr<DialogLanguage>;
using ListRef = std::shared_ptr<List>;
using MaterialRef = std::shared_ptr<Material>;
using MaterialDisplayInfoRef = std::shared_ptr<MaterialDisplayInfo>;
