#pragma once

#include "DAL.h"
#include "VOAtividadeEconomica.h"

// The economic activities, under the text code the user gives.
class DALAtividadeEconomica : public DAL<VOAtividadeEconomica> {
public:
    DALAtividadeEconomica();
};
