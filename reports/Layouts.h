/*
 * Declares the functions that build the report layouts. They take no arguments and return the
 * Layout by value, so a caller owns the result and can set captions, pictures, visibility or page
 * breaks in it without touching the layout another call received.
 */
#pragma once

#include "Layout.h"

// The report layouts, each a fresh instance for one call.
Layout RelCaixa4();
Layout RelCaixa5();
Layout RelCaixa6();
Layout RelCaixa7();
Layout RelCaixa8();
Layout RelCaixa9();
Layout RelCaixa10();
Layout RelCaixa11();
Layout RelCaixa13();
Layout RelCaixa14();
Layout RelRecebimento1();
Layout RelRecebimento7();
Layout RelAbastecimento1();
Layout RelAbastecimento2();
Layout RelAbastecimento3();
Layout RelAbastecimento4();
Layout RelAbastecimento5();
Layout RelAbastecimento6();
Layout RelAbastecimento7();
Layout RelAbastecimento8();
Layout RelAbastecimento9();
Layout RelCupomFiscal10();
Layout RelCupomFiscal19();
Layout RelResponsabilidade1();
Layout RelLmc1();
Layout RelEstoqueConsolidado1();
Layout RelVeiculo1();
Layout RelCupomFiscal6();
Layout RelItemCupomFiscal7();
Layout RelLanCcPessoa1();
Layout RelCaixa12();
Layout RelItemCupomFiscal6();
