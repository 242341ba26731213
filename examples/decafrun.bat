@echo off
rem Starts Vantorix with the software renderer, for any other card.
vantorix.exe -software %*
