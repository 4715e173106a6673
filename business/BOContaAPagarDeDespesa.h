#pragma once

#include "BO.h"
#include "DALContaAPagarDeDespesa.h"
#include "VOContaAPagarDeDespesa.h"

#include <memory>

class BOContaAPagar;

// The expense that raised a payable: the family's members with no rule of
// its own; the data access alone refuses an incomplete key.
class BOContaAPagarDeDespesa : public BO<VOContaAPagarDeDespesa, DALContaAPagarDeDespesa> {
public:
    BOContaAPagarDeDespesa();
    ~BOContaAPagarDeDespesa() override;

    // A new payable object, the caller's, holding the user company's payable
    // of the link's number; reset, without an error, when there is none.
    std::unique_ptr<BOContaAPagar> ObBOContaAPagar() const;
};
