#include "BPEmitirNfServicosDeCupom.h"
