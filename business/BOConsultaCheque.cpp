#include "BOConsultaCheque.h"

BOConsultaCheque::BOConsultaCheque() : BO("BOConsultaCheque") {}
