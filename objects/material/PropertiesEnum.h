#pragma once

// Property types of the property bags.
enum PropertiesEnum {
    eMechanischeEigenschaften = 1,
    ePhysikalischeEigenschaften = 2,
    eWaermebehandlung = 3,
    eBemerkung = 4,
    eSchweissen = 5
};
